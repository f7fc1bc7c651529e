/*
 * Destroys the prompt node on request and leaves the IsWriting flag alone.
 */
#include "writing/hub/CreatBook.h"

REGISTER_COMPONENT(CreatBook);

void CreatBook::DestortCre() {
    PreCreat.Destroy();
}
