#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corelib/track/TrackEventConfigDatas.h"
#include "foundation/Singleton.h"

namespace qb {

// Turns analytics event templates into a finished category and content and hands both to the
// application's execute callback. Code-fill parameters take the caller's strings in order
// across both formats; code-bind parameters ask a provider registered under their name.
class TrackEventManager : public Singleton<TrackEventManager> {
 public:
  using ExecuteCallBack = std::function<void(const std::string& category, const std::string& content)>;
  using BindCallBack = std::function<std::string()>;

  // Loads the templates from the resources.
  void Init(ExecuteCallBack callback);
  // Tests and tools: the templates given.
  void Init(std::unique_ptr<TrackEventConfigDatas> datas, ExecuteCallBack callback);
  void RegisterTrackEventExecuteCallBack(ExecuteCallBack callback) { mExecuteCallBack_ = std::move(callback); }
  void RegisterBindParameterCallBack(const std::string& parameterName, BindCallBack callBack);
  // Always false, as callers expect.
  bool UnRegisterBindParameterCallBack(const std::string& parameterName);
  void TrackEvent(int trackEventindex, const std::vector<std::string>& parameterList);
  void CreateOrResizeTempStringArraySize(int newSize);

 private:
  std::string Fill(const std::string& format, const TrackEventConfigData::ParameterList& parameters,
                   const std::vector<std::string>& parameterList, size_t& cursor);

  ExecuteCallBack mExecuteCallBack_;
  std::map<std::string, BindCallBack, std::less<>> mRegisteredBindParameterCallBackDic_;
  std::unique_ptr<TrackEventConfigDatas> mTrackEventConfigDatas_;
  std::vector<std::string> mTempUseStringArray_ = std::vector<std::string>(10);
};

}  // namespace qb
