#pragma once

#include <QOpenGLShaderProgram>

#include "render/plan/RingView.h"

// Sets the ring's uniforms of kRingSamplesSource in program, the ring's picture being
// bound to texture unit ringUnit.
void SetRingUniforms(QOpenGLShaderProgram& program, const TRingView& view, int ringUnit);
