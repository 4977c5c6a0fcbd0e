#pragma once
#include <memory>
#include <string>

#include "engine/io/KindTable.h"

namespace qb {

// One placeholder of an analytics event template: where its value comes from.
class TrackEventParameterBase {
 public:
  enum TrackEventParameterTypes { eBase = 0, eCodeBind = 1, eCodeFill = 2 };

  virtual ~TrackEventParameterBase() = default;
  virtual TrackEventParameterTypes GetType() const { return eBase; }
  virtual std::unique_ptr<TrackEventParameterBase> Clone() const { return std::make_unique<TrackEventParameterBase>(*this); }
  virtual std::string GetValue() const { return {}; }

  // The parameter kinds by their "$type": "TrackEventParameterBase",
  // "TrackEventParameterCodeBind" with "mCodeBindName_", and "TrackEventParameterCodeFill" with
  // "mCodeFillName_" and "mCodeFillTips_".
  static const engine::KindTable<TrackEventParameterBase>& Kinds();
};

// A value from a provider registered under mCodeBindName_.
class TrackEventParameterCodeBind : public TrackEventParameterBase {
 public:
  TrackEventParameterTypes GetType() const override { return eCodeBind; }
  std::unique_ptr<TrackEventParameterBase> Clone() const override { return std::make_unique<TrackEventParameterCodeBind>(*this); }
  std::string GetValue() const override { return mCodeBindName_; }

  std::string mCodeBindName_;
};

// The next string of the caller's list.
class TrackEventParameterCodeFill : public TrackEventParameterBase {
 public:
  TrackEventParameterTypes GetType() const override { return eCodeFill; }
  std::unique_ptr<TrackEventParameterBase> Clone() const override { return std::make_unique<TrackEventParameterCodeFill>(*this); }
  std::string GetValue() const override { return mCodeFillName_; }

  std::string mCodeFillName_;
  std::string mCodeFillTips_;  // editor hint
};

}  // namespace qb
