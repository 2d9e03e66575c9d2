; The hero's footstep on steel, third of three.
; loudness -33
$DRY
i "Thump"    0     0.06  -3   185 90 1.5               ; heel
i "Strike"   0     0.1   -6   468 $PLATE               ; deck plate
i "Scatter"  0.03  0.05  -15  1200 2100 $SHELL 2 0.04  ; a loose bolt
