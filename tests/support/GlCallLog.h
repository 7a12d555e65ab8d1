#pragma once

#include <string>
#include <vector>

// A log of the OpenGL calls that hand pixels back to the processor or wait for the
// graphics card (glReadPixels, glGetTexImage, glGetBufferSubData, buffer mappings,
// glFinish and their relatives). It lives in a library of its own that wraps
// glXGetProcAddressARB, through which Qt looks up every OpenGL entry point: linked into a
// test program, or preloaded (LD_PRELOAD) into the viewer itself, where each call is also
// written to the file that HELIORA_GL_CALL_LOG names. With HELIORA_GL_PRESENT_GPU=1 the
// driver answers that it draws on a graphics processor (GLX_MESA_query_renderer), so that
// Mesa's software rasteriser is taken for a GPU. And a reset of the graphics card can be
// reported (ReportGraphicsReset). With HELIORA_GL_REFUSE_FRAMEBUFFERS=1 no framebuffer
// object is complete (glCheckFramebufferStatus), as on a driver that cannot make them.

struct TGlCall {
  std::string Name;
  // The file of the code that made the call: the program itself, or one of Qt's libraries.
  std::string Caller;
};

// Every logged call since the start of the process, in order.
std::vector<TGlCall> GlCallsLogged();

// The next query of a context's reset status (glGetGraphicsResetStatus) answers that the
// context caused a reset of the graphics card, as a driver answers once after one.
void ReportGraphicsReset();
