// PLACEHOLDER (removed when the rotation patterns land): every primitive and mode turns
// the target like Stage1 so that every stage id plays while the patterns are written.
#include "game/target/ControlTarget.h"

namespace {
void TurnLikeStage1(ControlTarget& target) { target.RotateID_1(); }
}  // namespace

void ControlTarget::XoayDung(float, float, Rotate, float) { TurnLikeStage1(*this); }
void ControlTarget::XoayXuoiNguoc(float, float) { TurnLikeStage1(*this); }
void ControlTarget::XoayGiatNheTraiPhai(float, float, float) { TurnLikeStage1(*this); }
void ControlTarget::LatDat(float, float) { TurnLikeStage1(*this); }
void ControlTarget::XoayDung2(float, float, float, Rotate) { TurnLikeStage1(*this); }
void ControlTarget::ModeXoay18(float, float, float, Rotate) { TurnLikeStage1(*this); }
void ControlTarget::ModeXoay19(float, float, Rotate) { TurnLikeStage1(*this); }
void ControlTarget::ModeXoay20(float, float) { TurnLikeStage1(*this); }
void ControlTarget::ModeXoay21(float, float, Rotate) { TurnLikeStage1(*this); }
void ControlTarget::ModeXoay22(float, float) { TurnLikeStage1(*this); }
void ControlTarget::ModeXoay23(float, float) { TurnLikeStage1(*this); }
void ControlTarget::ModeXoay24(float) { TurnLikeStage1(*this); }
void ControlTarget::ModeXoay25(float, float) { TurnLikeStage1(*this); }
engine::Sequence ControlTarget::Slippy(int, int) { co_return; }
engine::Sequence ControlTarget::IncreaseSpeed() { co_return; }
