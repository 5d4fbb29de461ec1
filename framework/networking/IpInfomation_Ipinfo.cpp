/*
 * Copies one JSON answer into the members, key by key under identical names, with loc taken as
 * text like the rest.
 */
#include "framework/networking/IpInfomation_Ipinfo.h"

namespace MyManager::Networking {

void IpInfomation_Ipinfo::ReadJson(const DataSystem::JsonFieldReader& r) {
    r.Read("ip", ip);
    r.Read("hostname", hostname);
    r.Read("city", city);
    r.Read("region", region);
    r.Read("country", country);
    r.Read("loc", loc);
    r.Read("postal", postal);
    r.Read("timezone", timezone);
}

}  // namespace MyManager::Networking
