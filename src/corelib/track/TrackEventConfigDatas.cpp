/*
 * Reads the analytics event templates from a JSON resource into owned objects. GetData loads the
 * document and FromJson turns each row into a TrackEventConfigData, whose two parameter lists are
 * built through the kind table by "$type". A row's position in mDatas_ is the index by which
 * events are later tracked. The file also supplies the deep copy that the owned parameters
 * require.
 */
#include "corelib/track/TrackEventConfigDatas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/DocumentReader.h"
#include "engine/io/Resources.h"

namespace qb {
namespace {

// The list holds unique_ptrs and cannot be copied directly, so each parameter makes its own copy
// through the virtual Clone, which keeps its real kind. A null entry stays null, so the copy has
// the same length and order.
TrackEventConfigData::ParameterList CloneList(const TrackEventConfigData::ParameterList& list) {
  TrackEventConfigData::ParameterList copy;
  for (const auto& parameter : list) copy.push_back(parameter ? parameter->Clone() : nullptr);
  return copy;
}

}  // namespace

const engine::KindTable<TrackEventParameterBase>& TrackEventParameterBase::Kinds() {
  // Built on the first call and shared from then on. A new parameter kind needs an entry here
  // before documents can use it.
  static const engine::KindTable<TrackEventParameterBase> kinds = [] {
    using engine::DocumentReader;
    engine::KindTable<TrackEventParameterBase> table;
    table.Add("TrackEventParameterBase",
              [](const nlohmann::json&, const std::string&) { return std::make_unique<TrackEventParameterBase>(); });
    table.Add("TrackEventParameterCodeBind", [](const nlohmann::json& entry, const std::string& where) {
      auto bind = std::make_unique<TrackEventParameterCodeBind>();
      bind->mCodeBindName_ = DocumentReader::Text(entry, "mCodeBindName_", "", where);
      return bind;
    });
    table.Add("TrackEventParameterCodeFill", [](const nlohmann::json& entry, const std::string& where) {
      auto fill = std::make_unique<TrackEventParameterCodeFill>();
      fill->mCodeFillName_ = DocumentReader::Text(entry, "mCodeFillName_", "", where);
      fill->mCodeFillTips_ = DocumentReader::Text(entry, "mCodeFillTips_", "", where);
      return fill;
    });
    return table;
  }();
  return kinds;
}

// The copy constructor and Clone both end up here. The fields are copied by hand, so a field added
// to the struct must be added here too, or copies silently keep its default.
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
    // Filled locally and returned only when complete: an exception on any row drops the rows
    // already read, and the caller gets null rather than a partial table.
    auto datas = std::make_unique<TrackEventConfigDatas>();
    // A missing "mDatas_" makes at() throw, so the key is required.
    const auto& rows = document.at("mDatas_");
    for (size_t i = 0; i < rows.size(); ++i) {
      const auto& row = rows[i];
      std::string where = engine::DocumentReader::At("TrackEventConfigDatas.mDatas_", i);
      TrackEventConfigData data;
      // value() falls back to the default only when the key is absent; a value of the wrong type
      // throws and rejects the whole document.
      data.mName_ = row.value("mName_", std::string());
      data.mDescription_ = row.value("mDescription_", std::string());
      data.mEnumName_ = row.value("mEnumName_", std::string());
      data.mGenerateFunction_ = row.value("mGenerateFunction_", true);
      data.mFunctionName_ = row.value("mFunctionName_", std::string());
      data.mCategoryStr_ = row.value("mCategoryStr_", std::string());
      data.mContentStr_ = row.value("mContentStr_", std::string());
      data.mCategoryParametersList_ = TrackEventParameterBase::Kinds().ReadList(row, "mCategoryParametersList_", where);
      data.mContentParametersList_ = TrackEventParameterBase::Kinds().ReadList(row, "mContentParametersList_", where);
      // The order of rows is kept, because TrackEvent addresses templates by index: a row inserted
      // in the middle shifts every later event.
      datas->mDatas_.push_back(std::move(data));
    }
    // This section is optional, and so is the list inside it: an absent list becomes an empty
    // array and the loop does nothing. The inner key has no trailing underscore, unlike the outer
    // one.
    if (document.contains("mTrackEventParameterCodeBindConfigDatas_"))
      for (const auto& bind : document.at("mTrackEventParameterCodeBindConfigDatas_").value("mTrackEventParameterCodeBindConfigDatas", nlohmann::json::array()))
        datas->mTrackEventParameterCodeBindConfigDatas_.mTrackEventParameterCodeBindConfigDatas.push_back(
            {bind.value("mBindName_", std::string()), bind.value("mDescription_", std::string())});
    return datas;
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error("TrackEventConfigDatas is malformed: {}", error.what());
  } catch (const engine::DocumentReader::DocumentError& error) {
    engine::Log::Error("TrackEventConfigDatas is malformed: {}", error.what());
  }
  return nullptr;
}

}  // namespace qb
