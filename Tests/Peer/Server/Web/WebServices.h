// The web services, without the HTTP around them.
#pragma once

#include <map>
#include <string>

#include "Peer/Server/World.h"

namespace peer {

struct WebRequest {
    std::string path;
    std::map<std::string, std::string> values;  // Of the query, and of a POST's body.
    bool refused = false;

    // Throws when there is none.
    const std::string& operator[](const std::string& key) const;
};

struct WebService {
    const char* name;
    const char* verb;
    const char* pathStart;
    const char* method;  // Tells apart the services that share a path.
    const char* contentType;
    std::string (*serve)(World& world, const WebRequest& request);
};

// Null when there is none.
const WebService* FindWebService(const std::string& verb, const WebRequest& request);

}  // namespace peer
