// mox: the GRAFCET chart simulator.
#include "simulator/mox_main.h"

int main(int argc, char** argv) {
  return mox_main(argc, argv);
}
