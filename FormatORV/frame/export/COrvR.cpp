// The shared library is the whole archive of the library's static parts; the
// version script beside this file limits its exports to the twelve entry points.
