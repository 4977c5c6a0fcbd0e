#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "corelib/track/TrackEventParameterBase.h"

namespace qb {

// One analytics event template: a category and a content format ({0}, {1}, ...) with one
// parameter per placeholder.
struct TrackEventConfigData {
  TrackEventConfigData() = default;
  TrackEventConfigData(const TrackEventConfigData& other) { *this = other; }
  TrackEventConfigData& operator=(const TrackEventConfigData& other);
  TrackEventConfigData(TrackEventConfigData&&) = default;
  TrackEventConfigData& operator=(TrackEventConfigData&&) = default;
  TrackEventConfigData Clone() const { return *this; }

  using ParameterList = std::vector<std::unique_ptr<TrackEventParameterBase>>;
  std::string mName_;
  std::string mDescription_;
  std::string mEnumName_;
  bool mGenerateFunction_ = true;
  std::string mFunctionName_;
  std::string mCategoryStr_;
  std::string mContentStr_;
  ParameterList mCategoryParametersList_;
  ParameterList mContentParametersList_;
};

struct TrackEventParameterCodeBindConfigData {
  std::string mBindName_;
  std::string mDescription_;
};

// The provider names the editor offers.
struct TrackEventParameterCodeBindConfigDatas {
  std::vector<TrackEventParameterCodeBindConfigData> mTrackEventParameterCodeBindConfigDatas;
};

// Every event template, by index: "ZELData/TrackEventConfigDatas" among the resources.
class TrackEventConfigDatas {
 public:
  // Null when the document is missing or malformed (logged).
  static std::unique_ptr<TrackEventConfigDatas> GetData();
  static std::unique_ptr<TrackEventConfigDatas> FromJson(const nlohmann::json& document);

  std::vector<TrackEventConfigData> mDatas_;
  TrackEventParameterCodeBindConfigDatas mTrackEventParameterCodeBindConfigDatas_;
};

}  // namespace qb
