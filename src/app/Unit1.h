#pragma once

#include "Form.h"

// The About window: a small fixed-size window, created hidden at start.
class TForm1 : public TForm {
 public:
  const TFormDefinition& Definition() const override;
};

// The About window, set before its elements are created.
extern TForm1* Form1;
