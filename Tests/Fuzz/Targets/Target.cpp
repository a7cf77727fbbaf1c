/*
 * Turns a target's name into a live target through one table of names and factory functions, which
 * also supplies the list of names. A target is built when it is asked for, after the process
 * environment has been set for any Java machine that it starts.
 */
#include "Fuzz/Targets/Target.h"

#include <cstdlib>

#include "Platform/XmlNesting.h"

namespace fuzz {
namespace {

struct TargetKind {
    std::string_view name;
    std::unique_ptr<Target> (*make)();
};

// The first entry with a matching name wins, so names must stay unique.
constexpr TargetKind kKinds[] = {
    {"server", MakeServerTarget},   {"table", MakeTableTarget},
    {"lobby", MakeLobbyTarget},     {"room", MakeRoomTarget},
    {"web", MakeWebTarget},         {"screens", MakeScreensTarget},
    {"layout", MakeLayoutTarget},   {"resources", MakeResourcesTarget},
    {"stored", MakeStoredTarget},   {"picture", MakePictureTarget},
    {"tv", MakeTvTarget},           {"cards", MakeCardsTarget},
    {"mahjong", MakeMahjongTarget}, {"xml", MakeXmlTarget},
};

// An input may name any address. Java asks no name server and takes every web request to a closed port of this machine.
constexpr const char* kNoNetwork =
    "-Djdk.net.hosts.file=/dev/null -Dhttp.nonProxyHosts= -Dhttp.proxyHost=127.0.0.1 -Dhttp.proxyPort=1 "
    "-Dhttps.proxyHost=127.0.0.1 -Dhttps.proxyPort=1";

}  // namespace

std::string NestedToTheLimit(std::string xml) {
    // A limit of 2 would append <n><n></n></n>.
    for (int level = 0; level < platform::kDeepestXmlNesting; ++level) xml += "<n>";
    for (int level = 0; level < platform::kDeepestXmlNesting; ++level) xml += "</n>";
    return xml;
}

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const TargetKind& kind : kKinds) names.emplace_back(kind.name);
    return names;
}

// The variable is set before the factory runs because a Java machine reads it once, as it starts.
std::unique_ptr<Target> MakeTarget(std::string_view name) {
    ::setenv("JAVA_TOOL_OPTIONS", kNoNetwork, true);
    for (const TargetKind& kind : kKinds) {
        if (kind.name == name) return kind.make();
    }
    return nullptr;
}

}  // namespace fuzz
