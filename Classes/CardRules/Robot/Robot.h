// The player of every seat that no person plays. It remembers nothing: each decision starts from its input alone.
#pragma once

#include "CardRules/Robot/RobotRecords.h"

class CRobot {
public:
    static CRobot* GetInstance();
    virtual ~CRobot() = default;

    bool RobotCall(AICallIn in, AICallOut& out);
    // `out` must be empty. False only for an empty hand.
    bool RobotFirstPlay(AIFirstPlayIn in, AIPlayOut& out);
    FollowResult RobotFollowPlay(AIFollowPlayIn previous, AIFirstPlayIn in, AIPlayOut& out);
};
