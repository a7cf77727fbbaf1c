// A reader of outside bytes, with all that it needs around it. The core has process-wide state, so a process makes one
// target and gives it input after input.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Inputs = std::vector<std::string>;

class Target {
public:
    virtual ~Target() = default;

    // Sound inputs, from which the fuzzer sets out.
    virtual Inputs Seeds() = 0;

    // Must survive any bytes. True when they got as far as a sound input does: so the tests see a seed go stale.
    virtual bool Run(std::string_view input) = 0;
};

// `xml` followed by a second top-level element, which the readers pass over, nested as deeply as XML may be: the
// fuzzer soon goes beyond from there.
std::string NestedToTheLimit(std::string xml);

std::vector<std::string> TargetNames();

// Null for an unknown name.
std::unique_ptr<Target> MakeTarget(std::string_view name);

std::unique_ptr<Target> MakeServerTarget();
std::unique_ptr<Target> MakeTableTarget();
std::unique_ptr<Target> MakeLobbyTarget();
std::unique_ptr<Target> MakeRoomTarget();
std::unique_ptr<Target> MakeWebTarget();
std::unique_ptr<Target> MakeScreensTarget();
std::unique_ptr<Target> MakeLayoutTarget();
std::unique_ptr<Target> MakeResourcesTarget();
std::unique_ptr<Target> MakeStoredTarget();
std::unique_ptr<Target> MakePictureTarget();
std::unique_ptr<Target> MakeTvTarget();
std::unique_ptr<Target> MakeCardsTarget();
std::unique_ptr<Target> MakeMahjongTarget();
std::unique_ptr<Target> MakeXmlTarget();

}  // namespace fuzz
