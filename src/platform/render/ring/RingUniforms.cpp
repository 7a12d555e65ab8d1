/*
 * Hands one view of the ring to a shader program as uniforms; setUniformValue writes to the bound
 * program, so program must be bound first.
 */
#include "render/ring/RingUniforms.h"

void SetRingUniforms(QOpenGLShaderProgram& program, const TRingView& view, int ringUnit) {
  program.setUniformValue("uRing", ringUnit);
  program.setUniformValue("uWindowToRing", view.WindowToRing);
  program.setUniformValue("uRingToScene", view.RingToScene);
  program.setUniformValue("uRingOpacity", view.Opacity);
  program.setUniformValue("uEye", view.Eye);
  program.setUniformValue("uGlobe", view.Globe);
  program.setUniformValue("uHidden", view.Hidden);
}
