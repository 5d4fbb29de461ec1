#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/SingletonAbstract.h"
#include "platform/attribution/AttributionEvent.h"
#include "services/adjust/AdjustEvents.h"

namespace MyManager::Plugin::MAdjust {

// The game's layer over the attribution SDK: events are named in the game and sent by their
// token (a name without one sends nothing), and the install's attribution gives the user type.
// Sends are dropped while the SDK has not been started.
class AdjustManager : public SingletonAbstract<AdjustManager> {
  public:
    void LateStart() override;

    static std::string GetEventKey(const std::string& eventName);
    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName,
                         const std::map<std::string, std::string>& keyValuePairs);
    static void LogEvent(const std::string& eventName,
                         const std::vector<std::pair<std::string, std::string>>& keyValuePairs);
    static void LogRevenue(const std::string& eventName, const std::string& currency, double value);

    // Stores the user type the attribution gives and reports it as the user_type property.
    static void GetTypeUser();
    // The type for an attribution, and whether it is reported (a campaign without a marker is not).
    struct UserType {
        int type = 1;
        bool report = false;
    };
    static UserType ClassifyAttribution(const std::optional<platform::attribution::Attribution>& attribution);

    // Configuration self-check: empty tokens and tokens used twice are logged as errors.
    static void CheckEvent();

    static constexpr int kPurchaserType = 4;
    static constexpr const char* kOrganic = "Organic";
    static constexpr const char* kEmptyToken = "AdjustEvents: empty token for ";

  protected:
    void LateAwake() override {}

  private:
    static const std::vector<AdjustEvents::Row>& Bind();
    static bool SdkReady();
    inline static const std::vector<AdjustEvents::Row>* type = nullptr;
};

}  // namespace MyManager::Plugin::MAdjust
