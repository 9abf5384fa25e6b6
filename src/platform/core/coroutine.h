#pragma once
// The coroutine types routines are built on, under one name whichever standard library the
// build has: <coroutine> where it exists, the older <experimental/coroutine> otherwise (the
// libc++ the web build compiles against has only that one; the types are the same).

#if __has_include(<coroutine>)
#include <coroutine>
namespace rm::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace rm::co
#else
#include <experimental/coroutine>
namespace rm::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace rm::co
#endif
