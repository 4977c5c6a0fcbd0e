#include "engine/io/Http.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "engine/io/CurlApi.h"

namespace engine {
namespace {

size_t Append(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

std::string EncodeForm(const CurlApi& curl, const Http::Fields& fields) {
  std::string body;
  auto append = [&](const std::string& text) {
    char* escaped = curl.easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (escaped == nullptr) throw std::bad_alloc();
    body += escaped;
    curl.free(escaped);
  };
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    append(name);
    body += '=';
    append(value);
  }
  return body;
}

// What a request sends besides its URL.
struct Payload {
  const std::string* body = nullptr;  // none for a GET
  const char* contentType = nullptr;  // a header line, or none for libcurl's default
};

// One request in flight: the handle it reports to and the curl state it owns.
class Transfer {
 public:
  Transfer(const CurlApi& curl, std::shared_ptr<HttpRequest> request, const std::string& url, Http::Timeout timeout,
           Payload payload)
      : curl_(curl), request_(std::move(request)), easy_(curl.easy_init()) {
    setupError_ = easy_ == nullptr ? CURLE_OUT_OF_MEMORY : Configure(url, timeout, payload);
  }
  ~Transfer() {
    if (multi_ != nullptr) curl_.multi_remove_handle(multi_, easy_);
    if (easy_ != nullptr) curl_.easy_cleanup(easy_);
    curl_.slist_free_all(headers_);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  void Attach(CURLM* multi) {
    if (setupError_ != CURLE_OK) return;
    if (curl_.multi_add_handle(multi, easy_) != CURLM_OK) {
      setupError_ = CURLE_FAILED_INIT;
      return;
    }
    multi_ = multi;
  }
  // A request that could not start completes at the next poll like any other.
  std::optional<CURLcode> SetupError() const {
    return setupError_ == CURLE_OK ? std::nullopt : std::optional(setupError_);
  }
  bool Owns(const CURL* easy) const { return easy_ == easy; }
  bool Serves(const HttpRequest& request) const { return request_.get() == &request; }
  const std::shared_ptr<HttpRequest>& Request() const { return request_; }

  HttpResult ResultOf(CURLcode code) {
    HttpResult result;
    result.body = std::move(received_);
    if (easy_ != nullptr) curl_.easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &result.status);
    if (code != CURLE_OK) {
      result.timedOut = code == CURLE_OPERATION_TIMEDOUT;
      result.error = error_[0] != '\0' ? error_ : curl_.easy_strerror(code);
      return result;
    }
    result.transportOk = true;
    if (result.IsHttpError()) result.error = "HTTP " + std::to_string(result.status);
    return result;
  }

 private:
  CURLcode Configure(const std::string& url, Http::Timeout timeout, Payload payload) {
    CURLcode code = CURLE_OK;
    auto set = [&code](CURLcode step) {
      if (code == CURLE_OK) code = step;
    };
    set(curl_.easy_setopt(easy_, CURLOPT_URL, url.c_str()));
    set(curl_.easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L));  // time-outs must not raise signals in the game
    set(curl_.easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count())));
    set(curl_.easy_setopt(easy_, CURLOPT_WRITEFUNCTION, Append));
    set(curl_.easy_setopt(easy_, CURLOPT_WRITEDATA, &received_));
    set(curl_.easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_));
    if (payload.body == nullptr) return code;
    set(curl_.easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload.body->size())));
    set(curl_.easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, payload.body->c_str()));
    // Without this, bodies over 1 KiB first wait up to a second for a "100 Continue".
    headers_ = curl_.slist_append(headers_, "Expect:");
    if (payload.contentType != nullptr) headers_ = curl_.slist_append(headers_, payload.contentType);
    set(curl_.easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_));
    return code;
  }

  const CurlApi& curl_;
  std::shared_ptr<HttpRequest> request_;
  CURL* easy_ = nullptr;
  CURLM* multi_ = nullptr;  // set once the transfer runs
  curl_slist* headers_ = nullptr;
  CURLcode setupError_ = CURLE_OK;
  std::string received_;
  char error_[CURL_ERROR_SIZE] = {};
};

using Completion = std::pair<std::shared_ptr<HttpRequest>, HttpResult>;

// The multi handle and the transfers in flight. Completing a request is left to Http. Without
// libcurl every request fails at the next poll with the reason it could not be loaded.
class Client {
 public:
  Client() : curl_(CurlApi::Get(loadError_)) {
    if (curl_ == nullptr) return;
    curl_->global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_->multi_init();
  }
  ~Client() {
    if (curl_ == nullptr) return;
    transfers_.clear();
    curl_->multi_cleanup(multi_);
    curl_->global_cleanup();
  }

  std::shared_ptr<HttpRequest> Start(std::shared_ptr<HttpRequest> request, const std::string& url,
                                     Http::Timeout timeout, Payload payload) {
    if (curl_ == nullptr) {
      refused_.push_back(request);
      return request;
    }
    auto transfer = std::make_unique<Transfer>(*curl_, request, url, timeout, payload);
    transfer->Attach(multi_);
    transfers_.push_back(std::move(transfer));
    return request;
  }

  // The form body of the fields, empty without libcurl (the request is refused then anyway).
  std::string Encode(const Http::Fields& fields) const { return curl_ != nullptr ? EncodeForm(*curl_, fields) : ""; }

  std::vector<Completion> Advance() {
    std::vector<Completion> done;
    for (auto& request : std::exchange(refused_, {})) done.push_back({std::move(request), RefusedResult()});
    if (transfers_.empty()) return done;
    int running = 0;
    curl_->multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_->multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      const CURL* easy = message->easy_handle;
      const CURLcode code = message->data.result;
      if (auto transfer = TakeIf([easy](const Transfer& t) { return t.Owns(easy); }))
        done.push_back(Complete(*transfer, code));
    }
    while (auto transfer = TakeIf([](const Transfer& t) { return t.SetupError().has_value(); }))
      done.push_back(Complete(*transfer, *transfer->SetupError()));
    return done;
  }

  // Stops the transfer of a request, if it is still in flight.
  void Drop(const HttpRequest& request) {
    TakeIf([&request](const Transfer& t) { return t.Serves(request); });
    std::erase_if(refused_, [&request](const auto& r) { return r.get() == &request; });
  }

  std::vector<std::shared_ptr<HttpRequest>> DropAll() {
    std::vector<std::shared_ptr<HttpRequest>> requests = std::exchange(refused_, {});
    for (const auto& transfer : transfers_) requests.push_back(transfer->Request());
    transfers_.clear();
    return requests;
  }

  size_t Count() const { return transfers_.size() + refused_.size(); }

 private:
  static Completion Complete(Transfer& transfer, CURLcode code) {
    return {transfer.Request(), transfer.ResultOf(code)};
  }

  HttpResult RefusedResult() const {
    HttpResult result;
    result.error = loadError_;
    return result;
  }

  template <typename Match>
  std::unique_ptr<Transfer> TakeIf(Match match) {
    auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) { return match(*t); });
    if (it == transfers_.end()) return nullptr;
    std::unique_ptr<Transfer> transfer = std::move(*it);
    transfers_.erase(it);
    return transfer;
  }

  std::string loadError_;
  const CurlApi* curl_ = nullptr;
  CURLM* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<std::shared_ptr<HttpRequest>> refused_;  // made without libcurl, failed at the next poll
};

// Made by the first request, so a run without requests never loads libcurl.
std::unique_ptr<Client>& ClientSlot() {
  static std::unique_ptr<Client> client;
  return client;
}

Client& TheClient() {
  auto& client = ClientSlot();
  if (!client) client = std::make_unique<Client>();
  return *client;
}

HttpResult CancelledResult() {
  HttpResult result;
  result.error = "cancelled";
  return result;
}

}  // namespace

std::shared_ptr<HttpRequest> Http::NewRequest(Callback onDone) {
  return std::shared_ptr<HttpRequest>(new HttpRequest(std::move(onDone)));
}

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, Timeout timeout, Callback onDone) {
  return TheClient().Start(NewRequest(std::move(onDone)), url, timeout, {});
}

std::shared_ptr<HttpRequest> Http::PostForm(const std::string& url, const Fields& fields, Timeout timeout,
                                            Callback onDone) {
  return PostRaw(url, TheClient().Encode(fields), timeout, std::move(onDone));
}

std::shared_ptr<HttpRequest> Http::PostJson(const std::string& url, const std::string& json, Timeout timeout,
                                            Callback onDone) {
  return TheClient().Start(NewRequest(std::move(onDone)), url, timeout, {&json, "content-type: application/json"});
}

std::shared_ptr<HttpRequest> Http::PostRaw(const std::string& url, const std::string& body, Timeout timeout,
                                           Callback onDone) {
  return TheClient().Start(NewRequest(std::move(onDone)), url, timeout, {&body, nullptr});
}

void Http::Poll() {
  if (!ClientSlot()) return;
  // Callbacks run after every finished transfer was taken out: they may start or cancel requests.
  for (auto& [request, result] : ClientSlot()->Advance()) request->Finish(std::move(result), true);
}

size_t Http::PendingCount() { return ClientSlot() ? ClientSlot()->Count() : 0; }

void Http::CancelAll() {
  if (!ClientSlot()) return;
  for (const auto& request : ClientSlot()->DropAll()) request->Finish(CancelledResult(), false);
}

void Http::Cancel(HttpRequest& request) {
  if (request.IsDone()) return;
  if (ClientSlot()) ClientSlot()->Drop(request);
  // Also reached for a request that finished in this poll but whose callback has not run yet.
  request.Finish(CancelledResult(), false);
}

}  // namespace engine
