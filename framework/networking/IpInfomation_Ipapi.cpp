/*
 * Fills the object from one JSON answer, each key going into the member of the same name through
 * the reader that the caller supplies.
 */
#include "framework/networking/IpInfomation_Ipapi.h"

namespace MyManager::Networking {

void IpInfomation_Ipapi::ReadJson(const DataSystem::JsonFieldReader& r) {
    r.Read("status", status);
    r.Read("country", country);
    r.Read("countryCode", countryCode);
    r.Read("region", region);
    r.Read("regionName", regionName);
    r.Read("city", city);
    r.Read("zip", zip);
    r.Read("lat", lat);
    r.Read("lon", lon);
    r.Read("timezone", timezone);
    r.Read("query", query);
}

}  // namespace MyManager::Networking
