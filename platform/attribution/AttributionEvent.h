#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::attribution {

// An attribution event as the SDK takes it: the event token, callback parameters in order and an
// optional revenue.
struct AttributionEvent {
    struct Revenue {
        double amount = 0;
        std::string currency;
        bool operator==(const Revenue&) const = default;
    };

    explicit AttributionEvent(std::string eventToken) : token(std::move(eventToken)) {}
    void AddCallbackParameter(const std::string& key, const std::string& value) {
        callbackParameters.emplace_back(key, value);
    }
    void SetRevenue(double amount, const std::string& currency) { revenue = Revenue{amount, currency}; }

    std::string token;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
    std::optional<Revenue> revenue;
};

// One paid advertising impression reported to the attribution SDK.
struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
};

// Where the install came from, as far as the attribution service knows.
struct Attribution {
    std::string network;
    std::string campaign;
};

}  // namespace platform::attribution
