#include "signfigure.h"

namespace beadstar {

SignFigure signFigure(int index)
{
    Q_UNUSED(index);
    return {};
}

} // namespace beadstar
