/*
 * Holds one geolocation answer in which continent, country and region each come as a code and a
 * name, filled by ReadJson and read through const accessors. Text is returned by reference into
 * the object and must be copied to outlive it, while the coordinates are returned by value.
 */
#pragma once

#include <string>

#include "framework/data/JsonFieldReader.h"

namespace MyManager::Networking {

// The answer of the IP-geolocation access-key service, in that service's own shape.
class IpInfomation_Ipstack {
  public:
    const std::string& Ip() const { return ip; }
    const std::string& Hostname() const { return hostname; }
    const std::string& Continent_code() const { return continent_code; }
    const std::string& Continent_name() const { return continent_name; }
    const std::string& Country_code() const { return country_code; }
    const std::string& Country_name() const { return country_name; }
    const std::string& Region_code() const { return region_code; }
    const std::string& Region_name() const { return region_name; }
    const std::string& City() const { return city; }
    const std::string& Zip() const { return zip; }
    float Latitude() const { return latitude; }
    float Longitude() const { return longitude; }

    void ReadJson(const DataSystem::JsonFieldReader& r);

    std::string ip;
    std::string hostname;
    std::string continent_code;
    std::string continent_name;
    std::string country_code;
    std::string country_name;
    std::string region_code;
    std::string region_name;
    std::string city;
    std::string zip;
    // Before ReadJson has filled them the coordinates are 0, the same as a real point on the
    // equator, so check another member before using them.
    float latitude = 0;
    float longitude = 0;
};

}  // namespace MyManager::Networking
