/*
 * Holds one geolocation answer as plain members that ReadJson fills and the const accessors
 * expose. The text accessors return references into the object, so a caller that outlives it has
 * to copy the string.
 */
#pragma once

#include <string>

#include "framework/data/JsonFieldReader.h"

namespace MyManager::Networking {

// The answer of the IP-geolocation keyless service, in that service's own shape.
class IpInfomation_Ipapi {
  public:
    const std::string& Status() const { return status; }
    const std::string& Country() const { return country; }
    const std::string& CountryCode() const { return countryCode; }
    const std::string& Region() const { return region; }
    const std::string& RegionName() const { return regionName; }
    const std::string& City() const { return city; }
    const std::string& Zip() const { return zip; }
    float Lat() const { return lat; }
    float Lon() const { return lon; }
    const std::string& Timezone() const { return timezone; }
    const std::string& Query() const { return query; }

    void ReadJson(const DataSystem::JsonFieldReader& r);

    std::string status;
    std::string country;
    std::string countryCode;
    std::string region;
    std::string regionName;
    std::string city;
    std::string zip;
    // Both coordinates start at 0, which is also a real position, so 0 alone does not tell whether
    // an answer was read.
    float lat = 0;
    float lon = 0;
    std::string timezone;
    std::string query;
};

}  // namespace MyManager::Networking
