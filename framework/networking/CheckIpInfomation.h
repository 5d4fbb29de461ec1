/*
 * Declares the component that finds out the device's public address and country, along with its
 * switches and results. Callers start a lookup with GetIpInfomation, wait for OnCheckIpInfomation,
 * then read the country or the per-service records. A flag and a record belong to each service and
 * are set together when its answer is usable.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/core/SingletonAbstract.h"
#include "framework/networking/IpInfomation_Ipapi.h"
#include "framework/networking/IpInfomation_Ipinfo.h"
#include "framework/networking/IpInfomation_Ipstack.h"
#include "framework/networking/NetworkSettings.h"

namespace MyManager::Networking {

// Asks up to three IP-geolocation services where the device's public address is and keeps the first
// usable answer (every answer with enable_GetAllIpInfomations).
class CheckIpInfomation : public SingletonAbstract<CheckIpInfomation> {
  public:
    // Editor values.
    bool enable_AutoCheck = true;
    bool enable_GetAllIpInfomations = false;
    // When off, the first usable answer ends the lookups, as LookUpAllowed then refuses further
    // ones.
    bool enable_AutoRefreshIpInfomations = true;
    NetworkSettings settings;

    // Carries no data; handlers read the result through the accessors. It is not raised while no
    // usable answer has ever come.
    static engine::Event<>& OnCheckIpInfomation();

    // Returns without a result, since the requests run in a coroutine; does nothing if a lookup is
    // already running.
    void GetIpInfomation();
    std::string GetInfo_Country() const;

    bool is_Checked() const { return is_Checked_; }
    bool is_Checking() const { return is_Checking_; }
    bool ipinfo() const { return ipinfo_; }
    bool ipstack() const { return ipstack_; }
    bool ipapi() const { return ipapi_; }
    // Null until the service has given a usable answer. The object keeps ownership, and a newer
    // answer destroys the old record, so do not hold the pointer across lookups.
    const IpInfomation_Ipinfo* ipInfomation_Ipinfo() const { return ipInfomation_Ipinfo_.get(); }
    const IpInfomation_Ipstack* ipInfomation_Ipstack() const { return ipInfomation_Ipstack_.get(); }
    const IpInfomation_Ipapi* ipInfomation_Ipapi() const { return ipInfomation_Ipapi_.get(); }

    void Start() override;
    void LateStart() override {}

    // These are logged for a body that is no JSON object and also for a record with a required
    // field empty.
    static constexpr const char* kIpstackNull = "ipInfomation_Ipstack == null";
    static constexpr const char* kIpinfoNull = "ipInfomation_Ipinfo == null";
    static constexpr const char* kIpapiNull = "ipInfomation_Ipapi == null";
    // Applies to each request separately, not to the whole lookup.
    static constexpr double kTimeOutSeconds = 3;

  protected:
    void LateAwake() override;

  private:
    bool LookUpAllowed() const;
    bool SkipService() const;
    // The request URL with the token put in place of "{0}".
    static std::string WithToken(const std::string& url, const std::string& token);
    engine::Task<void> LookUp();
    // The body, or nothing when the request failed (the failure is logged).
    engine::Task<std::optional<std::string>> Ask(std::string url, bool plainHttpAllowed);

    bool is_Checked_ = false;
    bool is_Checking_ = false;
    bool ipinfo_ = false;
    bool ipstack_ = false;
    bool ipapi_ = false;
    std::unique_ptr<IpInfomation_Ipinfo> ipInfomation_Ipinfo_;
    std::unique_ptr<IpInfomation_Ipstack> ipInfomation_Ipstack_;
    std::unique_ptr<IpInfomation_Ipapi> ipInfomation_Ipapi_;
    // The handler behind this subscription captures this object.
    engine::Subscription networkSubscription_;
};

}  // namespace MyManager::Networking
