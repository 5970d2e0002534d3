/*
 * Numbers each video when it is requested and records its answer before passing it on.
 */
#include "app/RecordingAdvertising.h"

#include "app/SessionRecorder.h"

void RecordingAdvertising::ShowRewardedVideo(VideoDone onDone) {
    inner_.ShowRewardedVideo([this, video = videos_++, onDone = std::move(onDone)](bool success) {
        recorder_.Advert(video, success);
        onDone(success);
    });
}
