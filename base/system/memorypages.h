// Large memory pages for runs that build large data at once.
#pragma once

// Asks, once per process, that the heap be served from large pages where
// the system offers them on request (Linux's transparent huge pages in
// "madvise" mode). A batch run over a large project writes hundreds of
// megabytes of fresh memory, and on virtual machines each first write to a
// small page costs a trap into the host: large pages take a five-hundredth
// of those. Does nothing elsewhere, and nothing when the system refuses.
void wbPreferLargeMemoryPages();
