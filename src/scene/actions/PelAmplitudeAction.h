/*
 * Hands an amplitude from a template to its runs. Each run takes the value when it is made, so
 * SetAmplitude on the template reaches only runs started afterwards. The rate belongs to the
 * single run, and nothing here multiplies it with the amplitude: that is left to derived states.
 */
#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Base of actions that scale their effect by an amplitude.
class PelAmplitudeAction : public VoFiniteTimeAction {
 public:
  float Amplitude() const { return amplitude_; }
  void SetAmplitude(float amplitude) { amplitude_ = amplitude; }

 protected:
  PelAmplitudeAction(float duration, float amplitude) : VoFiniteTimeAction(duration), amplitude_(amplitude) {}

 private:
  float amplitude_;
};

class PelAmplitudeActionState : public VoFiniteTimeActionState {
 public:
  float Amplitude() const { return amplitude_; }
  float AmplitudeRate() const { return amplitudeRate_; }
  void SetAmplitudeRate(float rate) { amplitudeRate_ = rate; }

 protected:
  PelAmplitudeActionState(std::shared_ptr<const PelAmplitudeAction> action, SceneObject target)
      : VoFiniteTimeActionState(action, target), amplitude_(action->Amplitude()) {}

 private:
  float amplitude_;
  // Starts at 1, which leaves the amplitude unscaled for a state that multiplies by it.
  float amplitudeRate_ = 1;
};

}  // namespace qb
