#pragma once

struct ImageRequestBlock;

// Answers the CG editor's request for a picture: finds where the named picture really is (the host's frame, the still
// store, the scrap book, the job, a file that has moved, or the operator's choice) and loads it into the target.
void ResolveImageRequest(const ImageRequestBlock& request);
