#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "services/seams/IServiceWindows.h"

namespace servicestest {

// The loading pop-up as the screens build it: on a scene object of its own, it runs its end
// callback 2 s after it opened and then closes.
class FakeLoading : public engine::Component, public qb::IUIFormLoading {
 public:
  void SetEndCallBack(std::function<void()> callback) override { end = std::move(callback); }
  std::function<void()> end;

 protected:
  void Start() override {
    Invoke("end", 2.0f, [this] {
      if (end) end();
      engine::Destroy(gameObject());
    });
  }
};

class FakeTips : public qb::IUIFormTips {
 public:
  void SetTipsType(TipsType tipsType) override { shown.push_back(tipsType); }
  std::vector<TipsType> shown;
};

// The reward window: grants as the real one does, and keeps what it was given.
class FakeItemGet : public qb::IUIFormItemGet {
 public:
  struct Opened {
    Items items;
    CoinsSource source;
    bool isTask, isShop;
    int32_t ranking;
  };
  void InitWithItem(const Items& items, CoinsSource coinsSource, bool isTask, bool isShop, int32_t ranking) override {
    if (onOpen) onOpen();
    GrantItems(items, coinsSource);
    opened.push_back({items, coinsSource, isTask, isShop, ranking});
  }
  std::vector<Opened> opened;
  // Runs as the window opens, before it grants anything.
  std::function<void()> onOpen;
};

class FakeConflict : public qb::IUIFormConflict {
 public:
  void InitCloud(const qb::LoginData::UserDefaultInfo& info) override { offered.push_back(info); }
  std::vector<qb::LoginData::UserDefaultInfo> offered;
};

class FakeMainMenu : public qb::IUIFormMainMenu {
 public:
  bool IsPopUpConFlict() override {
    ++asked;
    return !runningStartUpQueue;
  }
  bool runningStartUpQueue = false;
  int asked = 0;
};

// The screens the services open, recording every opening; a window set to fail opens as none.
class FakeWindows : public qb::IServiceWindows {
 public:
  FakeWindows() { Install(this); }
  ~FakeWindows() override { Install(nullptr); }

  qb::IUIFormLoading* PopUpLoading() override {
    log.push_back("PopUpLoading");
    if (failLoading) return nullptr;
    loading = engine::GameObject::Create("UIFormLoading")->AddComponent<FakeLoading>();
    return loading;
  }
  void RemoveLoading() override { log.push_back("RemoveLoading"); }
  qb::IUIFormTips* PopUpTips() override {
    log.push_back("PopUpTips");
    return &tips;
  }
  qb::IUIFormItemGet* PopUpItemGet() override {
    log.push_back("PopUpItemGet");
    return failItemGet ? nullptr : &itemGet;
  }
  qb::IUIFormConflict* PopUpConflict() override {
    log.push_back("PopUpConflict");
    return failConflict ? nullptr : &conflict;
  }
  qb::IUIFormMainMenu* FindMainMenu() override { return mainMenu ? &*mainMenu : nullptr; }

  std::vector<std::string> log;
  FakeLoading* loading = nullptr;
  FakeTips tips;
  FakeItemGet itemGet;
  FakeConflict conflict;
  std::optional<FakeMainMenu> mainMenu;
  bool failLoading = false, failItemGet = false, failConflict = false;
};

}  // namespace servicestest
