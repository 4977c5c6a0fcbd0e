/*
 * Fills an event template with values and passes the result to the execute callback. Init supplies
 * the templates and the callback; TrackEvent picks a template by index and runs Fill on its
 * category, then on its content. Both runs share a cursor into the caller's strings and the
 * reusable slot array mTempUseStringArray_. Bind providers are looked up by name at the moment of
 * the event, so they can be registered after Init.
 */
#include "corelib/track/TrackEventManager.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace qb {

void TrackEventManager::Init(ExecuteCallBack callback) { Init(TrackEventConfigDatas::GetData(), std::move(callback)); }

void TrackEventManager::Init(std::unique_ptr<TrackEventConfigDatas> datas, ExecuteCallBack callback) {
  // Null is accepted, as when the document failed to load; TrackEvent then does nothing.
  mTrackEventConfigDatas_ = std::move(datas);
  mExecuteCallBack_ = std::move(callback);
}

void TrackEventManager::RegisterBindParameterCallBack(const std::string& parameterName, BindCallBack callBack) {
  mRegisteredBindParameterCallBackDic_[parameterName] = std::move(callBack);
}

bool TrackEventManager::UnRegisterBindParameterCallBack(const std::string& parameterName) {
  mRegisteredBindParameterCallBackDic_.erase(parameterName);
  return false;
}

void TrackEventManager::CreateOrResizeTempStringArraySize(int newSize) {
  // Grows only, and starts at 10 slots. A request for 12 replaces the array with 12 empty strings;
  // one for 4 leaves all 10 in place.
  if (newSize > 0 && mTempUseStringArray_.size() < static_cast<size_t>(newSize)) mTempUseStringArray_.assign(static_cast<size_t>(newSize), {});
}

void TrackEventManager::TrackEvent(int trackEventindex, const std::vector<std::string>& parameterList) {
  if (!mTrackEventConfigDatas_ || trackEventindex < 0 || static_cast<size_t>(trackEventindex) >= mTrackEventConfigDatas_->mDatas_.size())
    return;
  const TrackEventConfigData& data = mTrackEventConfigDatas_->mDatas_[static_cast<size_t>(trackEventindex)];
  // The category must be filled before the content, since the cursor carries over. With one
  // code-fill in the category and two in the content, the list a, b, c gives a to the category and
  // b and c to the content.
  size_t cursor = 0;
  std::string category = Fill(data.mCategoryStr_, data.mCategoryParametersList_, parameterList, cursor);
  std::string content = Fill(data.mContentStr_, data.mContentParametersList_, parameterList, cursor);
  if (mExecuteCallBack_) mExecuteCallBack_(category, content);
}

std::string TrackEventManager::Fill(const std::string& format, const TrackEventConfigData::ParameterList& parameters,
                                    const std::vector<std::string>& parameterList, size_t& cursor) {
  // A format without parameters is returned as it stands, so braces in it are not interpreted.
  if (parameters.empty() || format.empty()) return format;
  CreateOrResizeTempStringArraySize(static_cast<int>(parameters.size()));
  // Cleared for each format, so an unfilled placeholder shows nothing rather than an earlier
  // event's value; a caller's list that runs short counts as empty strings.
  for (auto& slot : mTempUseStringArray_) slot.clear();
  size_t slot = 0;
  for (const auto& parameter : parameters) {
    if (!parameter) continue;
    if (parameter->GetType() == TrackEventParameterBase::eCodeFill) {
      mTempUseStringArray_[slot++] = cursor < parameterList.size() ? parameterList[cursor] : std::string();
      ++cursor;
    } else if (parameter->GetType() == TrackEventParameterBase::eCodeBind) {
      auto it = mRegisteredBindParameterCallBackDic_.find(parameter->GetValue());
      if (it != mRegisteredBindParameterCallBackDic_.end() && it->second) mTempUseStringArray_[slot++] = it->second();
    }
  }
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  // All slots are passed, not just those filled, so with 10 slots and 2 parameters a {5} yields an
  // empty string, while a {10} throws.
  for (const auto& value : mTempUseStringArray_) args.push_back(value);
  try {
    return fmt::vformat(format, args);
  } catch (const fmt::format_error& error) {
    engine::Log::Error("Analytics event format \"{}\" cannot be filled: {}", format, error.what());
    // The raw format stands in for the text, so the event is still sent.
    return format;
  }
}

}  // namespace qb
