// Runtime settings of the address sanitizer, built into every program of the sanitized build
// (the tests, the tools they run, and the program the second-copy test starts). A setting
// given in ASAN_OPTIONS still overrides these.
//
// intercept_tls_get_addr=0: the sanitizer runtime that GCC 12 ships takes a thread-local block
// of a library loaded at run time for a block with glibc's pre-2.25 header whenever the block
// starts 16 bytes into a page, and reads the two words before it as the block's start and size.
// glibc 2.25 and later have no such header and allocate those blocks with malloc, so a small
// block that happens to start there is read as a range that is not memory: the leak check at
// exit then crashes ("Tracer caught signal 11") after every test has passed. Whether a run meets
// it depends on how many small blocks were allocated before, which the locale alone changes.
// With the interception off, the checker no longer takes those blocks as roots; they are heap
// blocks reached through the thread's block vector, which it scans with the static thread-local
// area, so leaks are still found and reported.
//
// clear_shadow_mmap_threshold and allocator_release_to_os_interval_ms: two settings of cost
// alone, no check changes. A page or window image is a large block, which the runtime maps anew
// for each allocation; it cleared the block's shadow by mapping fresh pages over it (a system call
// and a TLB flush each time) where writing zeros costs less, and gave freed small blocks back to
// the system every few seconds, only to fault them in again. The page tests ran 13% faster.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0"
         ":clear_shadow_mmap_threshold=1073741824"
         ":allocator_release_to_os_interval_ms=-1";
}

// dlclose does nothing in the sanitized build: a library loaded at run time (by Qt's platform,
// its graphics or its input methods) stays loaded to the end of the run, so that the leak check
// at exit names it in a leak's stack (tests/support/lsan.supp suppresses system libraries by
// name) instead of "<unknown module>", which no suppression can match. Exported from the program,
// it takes the place of the C library's for every library (they all call it through the program).
extern "C" __attribute__((visibility("default"), used)) int dlclose(void*) { return 0; }
