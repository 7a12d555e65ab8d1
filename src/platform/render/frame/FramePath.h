#pragma once

// Which of a view's two frame paths a renderer draws for. ReadBack: a software rasteriser,
// where every sample and every byte of a target costs the processor; frames draw only what
// changed, with one sample and the economies of the band and the ring's layer, and read it
// back; a four-sample target lives for the picture that needs it. OpenGL: a graphics card,
// where four samples cost next to nothing and a read-back stalls the pipeline; whole frames
// at four samples go to the OpenGL widget's framebuffer, and the four-sample target lives
// as long as the view and its size.
enum class TFramePath { ReadBack, OpenGL };
