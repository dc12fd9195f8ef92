#pragma once

#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace PelkoLib::DataStructures {

/// A table of transitions. Adding a state twice, or an action twice to one state, throws; so does using a state that
/// was never added as the start of a transition or as the current one.
template <class StateT, class ActionT>
class SimpleStateMachine {
 public:
  /// Runs while `currentState` is still `from`. May be empty.
  using TransitionCallback = std::function<void(StateT from, StateT to)>;

  struct State {
    std::unordered_map<ActionT, StateT> actions;
    std::unordered_map<ActionT, TransitionCallback> transitionCallbacks;
  };

  void AddState(const StateT& s) {
    if (!states.try_emplace(s).second) throw std::invalid_argument("the state machine already has this state");
    stateOrder.push_back(s);
  }

  void AddTransition(const StateT& fromState, const StateT& toState, const ActionT& action,
                     TransitionCallback OnTransition) {
    State& state = Find(fromState);
    if (!state.actions.emplace(action, toState).second)
      throw std::invalid_argument("the state already has this action");
    state.transitionCallbacks.emplace(action, std::move(OnTransition));
  }

  /// From each state added so far but `toState`, oldest first.
  void AddTransitionFromAnyState(const StateT& toState, const ActionT& action, const TransitionCallback& OnTransition) {
    for (const StateT& fromState : stateOrder) {
      if (fromState != toState) AddTransition(fromState, toState, action, OnTransition);
    }
  }

  /// False when the current state has no such action.
  bool Action(const ActionT& action) {
    const State& state = Find(currentState);
    if (!state.actions.contains(action)) return false;
    const StateT target = state.actions.at(action);
    if (const TransitionCallback& callback = state.transitionCallbacks.at(action)) callback(currentState, target);
    currentState = target;
    return true;
  }

  StateT currentState{};

 private:
  State& Find(const StateT& s) {
    const auto found = states.find(s);
    if (found == states.end()) throw std::out_of_range("the state machine has no such state");
    return found->second;
  }

  std::unordered_map<StateT, State> states;
  std::vector<StateT> stateOrder;
};

}  // namespace PelkoLib::DataStructures
