/*
 * Queues callbacks and runs them in the order they were added.
 */
#include "Engine/System/NextFrame.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>> g_tasks;

}  // namespace

void RunNextFrame(std::function<void()> task) {
    g_tasks.push_back(std::move(task));
}

void RunFrameTasks() {
    // Emptying the queue first lets a task add more without disturbing this loop.
    for (const auto& task : std::exchange(g_tasks, {})) task();
}

}  // namespace engine
