// Makes a handler safe to give to a service that calls back on threads of its own.
#pragma once

#include "core/thread_dispatcher.h"
#include "engine/scene/handle.h"

/// The result may be called on any thread. It queues `handler`, with copies of the arguments, for the main thread,
/// where it runs unless `owner` has gone by then.
template <typename Handler>
auto OnMainThread(Tracked& owner, Handler handler)
{
    return [owner = Handle<Tracked>(owner), handler = std::move(handler)](auto... arguments) {
        Zelmorworks::Utilities::ThreadDispatcher::AddAction([owner, handler, arguments...] {
            if (owner)
                handler(arguments...);
        });
    };
}
