#pragma once

namespace qb {

// Lets timeline documents hold the frame-animation tracks: "ClipAnimationPlayActionTrack" (clips
// with "ActionID_", "PlayType_" by its number and "SequenceID_") and "ClipAnimationFlipTrack"
// (clips with "FlipY_"), each bound to the frame-animation player on its object.
void RegisterClipAnimationTrackKinds();

}  // namespace qb
