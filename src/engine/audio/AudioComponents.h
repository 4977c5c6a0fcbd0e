#pragma once

namespace engine {

// Registers the audio folder's component kinds with ComponentTypes under their class names.
void RegisterAudioComponents();

}  // namespace engine
