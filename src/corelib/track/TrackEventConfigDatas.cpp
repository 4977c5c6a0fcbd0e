#include "corelib/track/TrackEventConfigDatas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace qb {
namespace {

TrackEventConfigData::ParameterList CloneList(const TrackEventConfigData::ParameterList& list) {
  TrackEventConfigData::ParameterList copy;
  for (const auto& parameter : list) copy.push_back(parameter ? parameter->Clone() : nullptr);
  return copy;
}

TrackEventConfigData::ParameterList ReadList(const nlohmann::json& row, const char* member) {
  TrackEventConfigData::ParameterList list;
  if (row.contains(member))
    for (const auto& parameter : row.at(member)) list.push_back(TrackEventParameterBase::FromJson(parameter));
  return list;
}

}  // namespace

std::unique_ptr<TrackEventParameterBase> TrackEventParameterBase::FromJson(const nlohmann::json& document) {
  std::string type = document.value("$type", std::string());
  if (type == "TrackEventParameterCodeBind") {
    auto bind = std::make_unique<TrackEventParameterCodeBind>();
    bind->mCodeBindName_ = document.value("mCodeBindName_", std::string());
    return bind;
  }
  if (type == "TrackEventParameterCodeFill") {
    auto fill = std::make_unique<TrackEventParameterCodeFill>();
    fill->mCodeFillName_ = document.value("mCodeFillName_", std::string());
    fill->mCodeFillTips_ = document.value("mCodeFillTips_", std::string());
    return fill;
  }
  return std::make_unique<TrackEventParameterBase>();
}

TrackEventConfigData& TrackEventConfigData::operator=(const TrackEventConfigData& other) {
  if (this == &other) return *this;
  mName_ = other.mName_;
  mDescription_ = other.mDescription_;
  mEnumName_ = other.mEnumName_;
  mGenerateFunction_ = other.mGenerateFunction_;
  mFunctionName_ = other.mFunctionName_;
  mCategoryStr_ = other.mCategoryStr_;
  mContentStr_ = other.mContentStr_;
  mCategoryParametersList_ = CloneList(other.mCategoryParametersList_);
  mContentParametersList_ = CloneList(other.mContentParametersList_);
  return *this;
}

std::unique_ptr<TrackEventConfigDatas> TrackEventConfigDatas::GetData() {
  auto document = engine::Resources::LoadJson("ZELData/TrackEventConfigDatas");
  return document ? FromJson(*document) : nullptr;
}

std::unique_ptr<TrackEventConfigDatas> TrackEventConfigDatas::FromJson(const nlohmann::json& document) {
  try {
    auto datas = std::make_unique<TrackEventConfigDatas>();
    for (const auto& row : document.at("mDatas_")) {
      TrackEventConfigData data;
      data.mName_ = row.value("mName_", std::string());
      data.mDescription_ = row.value("mDescription_", std::string());
      data.mEnumName_ = row.value("mEnumName_", std::string());
      data.mGenerateFunction_ = row.value("mGenerateFunction_", true);
      data.mFunctionName_ = row.value("mFunctionName_", std::string());
      data.mCategoryStr_ = row.value("mCategoryStr_", std::string());
      data.mContentStr_ = row.value("mContentStr_", std::string());
      data.mCategoryParametersList_ = ReadList(row, "mCategoryParametersList_");
      data.mContentParametersList_ = ReadList(row, "mContentParametersList_");
      datas->mDatas_.push_back(std::move(data));
    }
    if (document.contains("mTrackEventParameterCodeBindConfigDatas_"))
      for (const auto& bind : document.at("mTrackEventParameterCodeBindConfigDatas_").value("mTrackEventParameterCodeBindConfigDatas", nlohmann::json::array()))
        datas->mTrackEventParameterCodeBindConfigDatas_.mTrackEventParameterCodeBindConfigDatas.push_back(
            {bind.value("mBindName_", std::string()), bind.value("mDescription_", std::string())});
    return datas;
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error("TrackEventConfigDatas is malformed: {}", error.what());
    return nullptr;
  }
}

}  // namespace qb
