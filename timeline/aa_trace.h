// Plays a loaded animation headless and writes down what it reports, frame by
// frame: layers starting and completing, sounds, and the finish. Used by the
// command line and by tests that check timing.
#pragma once

#include <string>
#include <vector>

class AAObject;

struct AATraceEvent {
    enum class Kind { Start, Complete, Sound, Finish };
    Kind kind;
    double time;       // end of the frame in which it happened, in seconds
    int tag = -1;      // start and complete
    std::string name;  // sound
    // "<seconds, 3 decimals> start <tag>" and the like.
    std::string line() const;
};

// Runs `object`'s default action in a fresh scene for `seconds` at `fps` frames
// per second. The object's delegate and finish handler are replaced for the run.
std::vector<AATraceEvent> aaTrace(AAObject& object, double fps, double seconds);
