/*
 * Keeps callbacks in a map from message name to a list of token and callback pairs, and runs a
 * name's list when a message of that name is invoked. Tokens come from one counter shared by all
 * names. The first registration creates the map, so the other calls treat a null map as one
 * without callbacks.
 */
#include "corelib/ext/RuntimeEditorMessageBridge.h"

namespace qb {

RuntimeEditorMessageBridge::Token RuntimeEditorMessageBridge::RegisterMessageCallback(const std::string& name,
                                                                                      Callback callback) {
  if (!sCallBackDic_) sCallBackDic_ = std::make_unique<std::map<std::string, std::vector<Registration>>>();
  // The count runs up before use, so the first token is 1.
  Token token = ++lastToken_;
  (*sCallBackDic_)[name].push_back({token, std::move(callback)});
  return token;
}

void RuntimeEditorMessageBridge::UnRegisterMessageCallback(const std::string& name, Token token) {
  if (!sCallBackDic_) return;
  auto it = sCallBackDic_->find(name);
  if (it == sCallBackDic_->end()) return;
  // The name keeps its entry with an empty list, which invoking answers like an unknown name.
  std::erase_if(it->second, [token](const Registration& r) { return r.token == token; });
}

void RuntimeEditorMessageBridge::UnRegisterAllMessageCallback() {
  if (sCallBackDic_) sCallBackDic_->clear();
}

std::any RuntimeEditorMessageBridge::InvokeCallbackByMessage(const std::string& name, const Args& args) {
  if (!sCallBackDic_) return {};
  auto it = sCallBackDic_->find(name);
  if (it == sCallBackDic_->end()) return {};
  // A callback may register or remove others: the list as it stood when the message came is run.
  std::vector<Registration> callbacks = it->second;
  std::any result;
  for (const Registration& r : callbacks) result = r.callback(args);
  return result;
}

}  // namespace qb
