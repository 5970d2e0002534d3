#include "app/RecordingAdvertising.h"

#include "app/SessionRecorder.h"

void RecordingAdvertising::ShowRewardedVideo(VideoDone onDone) {
    inner_.ShowRewardedVideo([this, onDone = std::move(onDone)](bool success) {
        recorder_.Advert(success);
        onDone(success);
    });
}
