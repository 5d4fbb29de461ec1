/*
 * Turns attribution events and ad revenue into JSON lines with the same outer members, so both can
 * be read from one sink. An event goes under its token, an ad impression under a fixed name.
 */
#include "platform/attribution/LocalAttributionSdk.h"

#include "platform/sdk/InstallIdentity.h"

namespace platform::attribution {

LocalAttributionSdk::LocalAttributionSdk(std::shared_ptr<collector::EventSink> sink)
    : sink_(sink ? std::move(sink) : collector::EventSink::Shared(kStem)) {}

void LocalAttributionSdk::TrackEvent(const AttributionEvent& event) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A JSON object holds a key once, so of two parameters with the same key the later value wins,
    // at the position of the first.
    for (const auto& [key, value] : event.callbackParameters)
        params[key] = value;
    nlohmann::ordered_json line;
    line["install_id"] = sdk::InstallIdentity::Get();
    line["service"] = "attribution";
    line["name"] = event.token;
    line["parameters"] = std::move(params);
    // Tests whether a revenue was set, not its amount: a revenue of 0 is still written.
    if (event.revenue)
        line["revenue"] = {{"amount", event.revenue->amount}, {"currency", event.revenue->currency}};
    sink_->Write(line);
}

void LocalAttributionSdk::TrackAdRevenue(const AdRevenue& revenue) {
    nlohmann::ordered_json line;
    line["install_id"] = sdk::InstallIdentity::Get();
    line["service"] = "attribution";
    line["name"] = "ad_revenue";
    line["parameters"] = {{"source", revenue.source},
                          {"ad_revenue_unit", revenue.adRevenueUnit},
                          {"ad_revenue_placement", revenue.adRevenuePlacement}};
    // The list of name and value pairs becomes a JSON object, the same shape that TrackEvent
    // writes.
    line["revenue"] = {{"amount", revenue.revenue}, {"currency", revenue.currency}};
    sink_->Write(line);
}

}  // namespace platform::attribution
