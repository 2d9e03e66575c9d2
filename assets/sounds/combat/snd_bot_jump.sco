; The remote robot jumps.
; loudness -28
$NEAR
i "Strike"  0  0.2   -9   830 $PIPE            ; spring
i "Zap"     0  0.18  -5   380 1250 2 1.2 0.08  ; hop
i "Servo"   0  0.1   -13  600 1200 2600        ; legs
