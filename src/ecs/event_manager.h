#pragma once

#include <array>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include "ecs/markers.h"

namespace Pelko::Ecs {

struct EventIdCounter {
  static inline int Counter = 0;
};

/// Event types are numbered in the order of their first use in the process.
template <EventType T>
struct EventId {
  static int Get() {
    static const int id = EventIdCounter::Counter++;
    return id;
  }
};

/// An event waits until the next DispatchEvents, and is then visible to everyone until the one after.
class EventManager {
  struct Channel {
    virtual ~Channel() = default;
    virtual void Dispatch() = 0;

    unsigned version = 0;  // Of the visible batch.
  };

  template <class T>
  struct ChannelOf final : Channel {
    void Dispatch() override {
      events.swap(waitingEvents);
      waitingEvents.clear();
      ++version;
    }

    std::vector<T> waitingEvents;
    std::vector<T> events;
  };

 public:
  static constexpr int MaxNumberOfEvents = 64;

  /// Each walk goes over the batch that is visible when it begins. Sending does not disturb it; after a dispatch, or
  /// once the type is consumed, its next step throws.
  template <EventType T>
  class Batch {
   public:
    class Cursor {
     public:
      explicit Cursor(const ChannelOf<T>& channel) : channel(&channel), version(channel.version) {}

      T operator*() const { return Events().at(index); }
      void operator++() { ++index; }
      bool operator==(std::default_sentinel_t) const { return index >= Events().size(); }

     private:
      const std::vector<T>& Events() const {
        if (channel->version != version) throw std::logic_error("the events changed while they were being read");
        return channel->events;
      }

      const ChannelOf<T>* channel;
      unsigned version;
      std::size_t index = 0;
    };

    explicit Batch(EventManager& manager) : manager(&manager) {}

    Cursor begin() const { return Cursor(manager->ChannelFor<T>()); }
    std::default_sentinel_t end() const { return {}; }

   private:
    EventManager* manager;
  };

  template <EventType T>
  void SendEvent(T e) {
    ChannelFor<T>().waitingEvents.push_back(std::move(e));
  }

  template <EventType T>
  Batch<T> ListenEvent() {
    return Batch<T>(*this);
  }

  template <EventType T>
  bool HasEvent() {
    return !ChannelFor<T>().events.empty();
  }

  /// Hides the visible events of the type from later readers.
  template <EventType T>
  void ConsumeEvent() {
    ChannelFor<T>().events.clear();
    ++ChannelFor<T>().version;
  }

  void DispatchEvents() {
    for (const auto& channel : channels) {
      if (channel) channel->Dispatch();
    }
  }

 private:
  template <class T>
  ChannelOf<T>& ChannelFor() {
    std::unique_ptr<Channel>& channel = channels.at(static_cast<std::size_t>(EventId<T>::Get()));
    if (!channel) channel = std::make_unique<ChannelOf<T>>();
    return static_cast<ChannelOf<T>&>(*channel);
  }

  std::array<std::unique_ptr<Channel>, MaxNumberOfEvents> channels;
};

}  // namespace Pelko::Ecs
