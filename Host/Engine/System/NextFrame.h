// Work put off until the next frame, for an answer that must not arrive before its request has returned.
#pragma once

#include <functional>

namespace engine {

void RunNextFrame(std::function<void()> task);

// The director calls this once a frame. What a task puts off in turn waits for the frame after.
void RunFrameTasks();

}  // namespace engine
