#pragma once
// The efficiency look-ahead: every found move is scored by its word length minus the best reply
// below it, searched to the chosen depth for the first moves of the length order.
#include <chrono>
#include <string>
#include <vector>

#include "engine/course.h"
#include "engine/game_board.h"

constexpr int DeepMoveLimit = 12;   // moves of the length order searched to the chosen depth
constexpr int ReplyLimit = 12;      // the reply counter stops here: at most 11 replies per position
constexpr int NodeYieldInterval = 1000;
constexpr int MaxLookAheadDepth = 5;

// What the look-ahead needs from the window.
class EfficiencyHost {
public:
    virtual ~EfficiencyHost() = default;

    virtual std::vector<std::string> ExcludeItems() = 0;   // the exclusion list, items as they stand
    virtual std::string DepthText() = 0;                   // read at every top-level move
    virtual void SetProgressMin(int value) = 0;
    virtual void SetProgressMax(int value) = 0;
    virtual void SetProgressPosition(int value) = 0;
    virtual void ProcessMessages() = 0;                    // lets queued window events through
    virtual bool SearchRunning() = 0;                      // cleared by the stop button
    virtual void ShowFoundWithEfficiency() = 0;            // lists the scored moves
    virtual void ReportBadDepth(const std::string& depthText) = 0;
};

// For a window's queue pump: answers true at most once per interval. An idle pump still costs a
// window a system call of a few microseconds, and the look-ahead asks for it in almost every
// node (two million times at depth 5); with the pump run only when due, queued events wait at
// most one interval, which nobody can tell, while the running flag is still read in every node.
class PumpThrottle {
public:
    using Clock = std::chrono::steady_clock;

    explicit PumpThrottle(Clock::duration interval = std::chrono::milliseconds(5)) : interval_(interval) {}

    bool Due(Clock::time_point now = Clock::now())
    {
        if (now - last_ < interval_)
            return false;
        last_ = now;
        return true;
    }

private:
    Clock::duration interval_;
    Clock::time_point last_{};   // the first call is always due
};

enum class EfficiencyOutcome {
    Listed,     // every move scored and handed to ShowFoundWithEfficiency
    Stopped,    // the running flag was cleared; nothing listed, the progress bar emptied
    BadDepth,   // the depth text is not a whole number from 0 to 5; reported, nothing listed
};

// Scores every move of found (already sorted by length) in place on board, which is put back to
// the user's position (reset, cells read, exclusions set) before every top-level move.
EfficiencyOutcome CalcEfficiency(std::vector<Course>& found, GameBoard& board, EfficiencyHost& host);
