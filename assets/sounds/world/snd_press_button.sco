; The click of a pressure plate or of the charge button.
; loudness -25
$NEAR
i "Noise"   0     0.08  -12  900 500 1 0.5  ; sinking
i "Thump"   0.05  0.12  -1   160 70 2       ; bottom
i "Strike"  0.05  0.16  -3   340 $PLATE
i "Strike"  0.1   0.04  -9   1500 $SHELL    ; contact
