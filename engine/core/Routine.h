#pragma once
// Routine: a C++20 coroutine owned by a component and resumed by the world.
//   Routine Blink() { while (true) { Toggle(); co_await WaitSeconds(0.5f); } }
//   StartRoutine(Blink());
// A wait never resumes in the frame it was taken in.
#include <coroutine>
#include <cstdint>
#include <exception>

namespace hf {

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds };

struct WaitState {
    WaitKind kind = WaitKind::None;
    float seconds = 0;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle handle = _handle;
        _handle = {};
        return handle;
    }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// Awaitable that records what the routine waits for.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = state; }
    void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0}}; }
inline WaitAwaiter WaitSeconds(float seconds) { return {{WaitKind::GameSeconds, seconds}}; }
inline WaitAwaiter WaitRealSeconds(float seconds) { return {{WaitKind::RealSeconds, seconds}}; }

// Identifies a started routine; 0 is none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace hf
