/*
 * Copies one JSON answer into the members, where the underscored member names equal the JSON keys,
 * so that renaming a key string here would stop that member from being filled.
 */
#include "framework/networking/IpInfomation_Ipstack.h"

namespace MyManager::Networking {

void IpInfomation_Ipstack::ReadJson(const DataSystem::JsonFieldReader& r) {
    r.Read("ip", ip);
    r.Read("hostname", hostname);
    r.Read("continent_code", continent_code);
    r.Read("continent_name", continent_name);
    r.Read("country_code", country_code);
    r.Read("country_name", country_name);
    r.Read("region_code", region_code);
    r.Read("region_name", region_name);
    r.Read("city", city);
    r.Read("zip", zip);
    r.Read("latitude", latitude);
    r.Read("longitude", longitude);
}

}  // namespace MyManager::Networking
