/*
 * Holds one geolocation answer made up of text members only, filled by ReadJson and read through
 * const accessors that return references into the object.
 */
#pragma once

#include <string>

#include "framework/data/JsonFieldReader.h"

namespace MyManager::Networking {

// The answer of the IP-geolocation token service, in that service's own shape.
class IpInfomation_Ipinfo {
  public:
    const std::string& Ip() const { return ip; }
    const std::string& Hostname() const { return hostname; }
    const std::string& City() const { return city; }
    const std::string& Region() const { return region; }
    const std::string& Country() const { return country; }
    const std::string& Loc() const { return loc; }
    const std::string& Postal() const { return postal; }
    const std::string& Timezone() const { return timezone; }

    void ReadJson(const DataSystem::JsonFieldReader& r);

    std::string ip;
    std::string hostname;
    std::string city;
    std::string region;
    std::string country;
    // The position stays a single string as received; nothing here splits it into numbers, so a
    // caller that needs coordinates has to parse it.
    std::string loc;
    std::string postal;
    std::string timezone;
};

}  // namespace MyManager::Networking
