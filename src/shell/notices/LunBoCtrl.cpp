#include "shell/notices/LunBoCtrl.h"

REGISTER_COMPONENT(LunBoCtrl);
