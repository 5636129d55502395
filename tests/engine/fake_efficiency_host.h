#pragma once
// A window stand-in for the look-ahead: it records what the look-ahead tells it, serves the
// depth text and the running flag, and runs an optional hook at every queue pump.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/course_node.h"
#include "engine/efficiency.h"

class FakeEfficiencyHost : public EfficiencyHost {
public:
    std::vector<std::string> ExcludeItems() override { return excludeItems; }
    std::string DepthText() override { return depthText; }
    void SetProgressMin(int value) override { progress.push_back("min " + std::to_string(value)); }
    void SetProgressMax(int value) override { progress.push_back("max " + std::to_string(value)); }
    void SetProgressPosition(int value) override
    {
        progress.push_back("pos " + std::to_string(value));
        position = value;
        pumpsAtPosition = 0;
    }
    void ProcessMessages() override
    {
        ++pumps;
        ++pumpsAtPosition;
        if (context)
            nodeEvents.push_back("pump " + std::to_string(context->NodeCounter));
        if (onPump)
            onPump(*this);
    }
    bool SearchRunning() override
    {
        if (context)
            nodeEvents.push_back("test " + std::to_string(context->NodeCounter));
        if (context && stopFromNode > 0 && context->NodeCounter >= stopFromNode)
            running = false;
        return running;
    }
    void ShowFoundWithEfficiency() override { ++listings; }
    void ReportBadDepth(const std::string& text) override { badDepths.push_back(text); }

    // What the look-ahead reads.
    std::vector<std::string> excludeItems;
    std::string depthText = "1";
    bool running = true;
    std::function<void(FakeEfficiencyHost&)> onPump;

    // When a test builds nodes itself it hands their context here: pumps and flag reads are
    // then logged with the node number, and stopFromNode > 0 clears the flag from that node on.
    LookAheadContext* context = nullptr;
    int stopFromNode = 0;

    // What the look-ahead did.
    std::vector<std::string> progress;
    std::vector<std::string> nodeEvents;
    std::vector<std::string> badDepths;
    int pumps = 0;
    int listings = 0;
    int position = -1;
    int pumpsAtPosition = 0;   // pumps since the progress position was last set
};
