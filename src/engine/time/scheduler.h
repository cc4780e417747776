// Resumes the started routines when what they wait for has come, in the order in which they were started.
#pragma once

#include "engine/time/routine.h"

#include <vector>

class Scheduler
{
public:
    enum class Phase
    {
        FixedStep,
        Frame,
        EndOfFrame,
    };

    RoutineHandle Start(Tracked& owner, Routine routine);
    void Run(Phase phase);
    void StopAll(const Tracked& owner);
    void Clear();

private:
    static void Resume(Fiber& fiber);

    std::vector<std::shared_ptr<Fiber>> m_fibers;
};
